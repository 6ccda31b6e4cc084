// The hand-over to the handheld's menu program.
#include "device/MenuProgram.h"

#include <unistd.h>

#include <mutex>

namespace {

const char *const OwnFolder = "/usr/gp2x";
const char *const OwnProgram = "/usr/gp2x/gp2xmenu";

std::mutex PathLock; // guards the two paths below
std::string Folder = OwnFolder;
std::string Program = OwnProgram;

} // namespace

void SetMenuProgram(const std::string &NewFolder, const std::string &NewProgram) {
    std::lock_guard<std::mutex> lock(PathLock);
    // An empty argument puts back the built-in path rather than storing an empty one.
    Folder = NewFolder.empty() ? OwnFolder : NewFolder;
    Program = NewProgram.empty() ? OwnProgram : NewProgram;
}

std::string MenuFolder() {
    std::lock_guard<std::mutex> lock(PathLock);
    return Folder;
}

std::string MenuProgram() {
    std::lock_guard<std::mutex> lock(PathLock);
    return Program;
}

TMenuHandOver HandOverToMenu() {
    // Both paths are copied through the locked getters, so a concurrent SetMenuProgram cannot
    // change them between chdir and execl.
    const std::string folder = MenuFolder(), program = MenuProgram();
    if (chdir(folder.c_str()) != 0) {
        return mhNoFolder;
    }
    // execl returns only when it fails; on success the process image is replaced and nothing after
    // this line runs.
    execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
    return mhNotStarted;
}
