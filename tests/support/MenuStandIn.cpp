// Stands in for the handheld's menu program in the end-to-end tests: a real
// program, so that its argument 0 is what the game passed (a script's would
// be its path, whatever the game passed). Writes its working directory, the
// number of arguments after argument 0, and argument 0 into "ran.txt" of its
// working directory.
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv) {
    char folder[4096];
    if (!getcwd(folder, sizeof folder))
        return 1;
    FILE *record = std::fopen("ran.txt", "w");
    if (!record)
        return 1;
    const char *name = argc > 0 && argv[0] ? argv[0] : "(no argument 0)";
    std::fprintf(record, "%s\n%d\n%s\n", folder, argc > 0 ? argc - 1 : 0, name);
    return std::fclose(record) == 0 ? 0 : 1;
}
