#pragma once
// The program-wide pseudo-random generator. It is never seeded, so every run on
// every machine draws the same sequence (the games rely on that being repeatable).
#include <random>

class RandomGenerator {
public:
    // A whole number from 0 to n - 1, uniform; 0 when n <= 0.
    int below(int n);

private:
    std::mt19937 engine_;
};
