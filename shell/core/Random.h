#pragma once
// The program-wide pseudo-random generator. It is never seeded, so every run on
// every machine draws the same sequence (the games rely on that being repeatable).

// A whole number from 0 to n - 1, uniform; 0 when n <= 0.
int random(int n);

// Back to the start of the sequence (for tests).
void resetRandom();
