// Started by the shell-open checks: leaves "started.txt" beside itself, naming
// how many arguments it got and each of them on a line, then ends.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self, length);
    folder.erase(folder.find_last_of('\\') + 1);

    // Written aside and renamed, so that whoever waits for it reads it whole.
    const std::string partial = folder + "started.part";
    {
        std::ofstream marker(partial, std::ios::binary);
        marker << "arguments: " << argc - 1 << "\n";
        for (int i = 1; i < argc; ++i)
            marker << argv[i] << "\n";
    }
    return MoveFileExA(partial.c_str(), (folder + "started.txt").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
