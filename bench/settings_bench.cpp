// Loading a settings file of 1000 sections x 20 keys and reading every key in
// file order, against libinih parsing the same file into a hash map.
// Prints both times and the ratio; exits with 1 when the store is slower.
#include <ini.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "settings/MyIniFiles.h"

namespace {

constexpr int SectionTotal = 1000;
constexpr int KeysPerSection = 20;
constexpr int Rounds = 40;

std::string SectionName(int i)
{
    return "Section" + std::to_string(i);
}

std::string KeyName(int k)
{
    return "Key" + std::to_string(k);
}

void WriteSampleFile(const std::string& Name)
{
    std::ofstream Out(Name, std::ios::binary);
    for (int i = 0; i < SectionTotal; ++i) {
        Out << "[" << SectionName(i) << "]\n";
        for (int k = 0; k < KeysPerSection; ++k)
            Out << KeyName(k) << " = value " << i * KeysPerSection + k << "\n";
        Out << "\n";
    }
}

struct TKeyOrder {
    std::vector<std::string> Sections;
    std::vector<std::string> Keys;
};

std::size_t ReadWithStore(const std::string& File, const TKeyOrder& Order)
{
    TMyIniFile Ini(File);
    std::size_t Total = 0;
    for (const std::string& Section : Order.Sections)
        for (const std::string& Key : Order.Keys)
            Total += Ini.ReadString(Section, Key, "").size();
    return Total;
}

int StoreInHashMap(void* User, const char* Section, const char* Name, const char* Value)
{
    auto& Map = *static_cast<std::unordered_map<std::string, std::string>*>(User);
    std::string Full(Section);
    Full.append(1, '\0').append(Name);
    Map[std::move(Full)] = Value;
    return 1;
}

std::size_t ReadWithInih(const std::string& File, const TKeyOrder& Order)
{
    std::unordered_map<std::string, std::string> Map;
    if (ini_parse(File.c_str(), StoreInHashMap, &Map) != 0)
        std::abort();
    std::size_t Total = 0;
    std::string Full;
    for (const std::string& Section : Order.Sections) {
        for (const std::string& Key : Order.Keys) {
            Full.assign(Section).append(1, '\0').append(Key);
            const auto Found = Map.find(Full);
            Total += Found == Map.end() ? 0 : Found->second.size();
        }
    }
    return Total;
}

struct TTimes {
    double Store = 1e300;
    double Inih = 1e300;
};

// Runs one reader once in a fresh child process, as the game loads its
// settings once in a fresh process, so that neither reader inherits a heap
// shaped by the other. Gives the time in microseconds and the bytes read.
double TimeInChild(const std::function<std::size_t()>& Run, std::size_t& Check)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        std::abort();
    const pid_t Child = fork();
    if (Child == 0) {
        const auto Start = std::chrono::steady_clock::now();
        const std::size_t Bytes = Run();
        const auto End = std::chrono::steady_clock::now();
        const double Result[2] = {std::chrono::duration<double, std::micro>(End - Start).count(),
                                  static_cast<double>(Bytes)};
        const bool Sent = write(Pipe[1], Result, sizeof Result) == static_cast<ssize_t>(sizeof Result);
        _exit(Sent ? 0 : 1);
    }
    close(Pipe[1]);
    double Result[2] = {1e300, 0};
    const bool Got = read(Pipe[0], Result, sizeof Result) == static_cast<ssize_t>(sizeof Result);
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    if (!Got)
        std::abort();
    Check = static_cast<std::size_t>(Result[1]);
    return Result[0];
}

// Best of several rounds each, the two readers taking turns so that a busy
// machine slows both alike.
TTimes BestTimes(const std::string& File, const TKeyOrder& Order, std::size_t& StoreCheck,
                 std::size_t& InihCheck)
{
    TTimes Best;
    for (int r = 0; r < Rounds; ++r) {
        Best.Store = std::min(Best.Store, TimeInChild([&] { return ReadWithStore(File, Order); }, StoreCheck));
        Best.Inih = std::min(Best.Inih, TimeInChild([&] { return ReadWithInih(File, Order); }, InihCheck));
    }
    return Best;
}

}  // namespace

int main()
{
    char Folder[] = "/tmp/settings_bench.XXXXXX";
    if (!mkdtemp(Folder))
        return 2;
    const std::string File = std::string(Folder) + "/bench.cfg";
    WriteSampleFile(File);
    TKeyOrder Order;
    for (int i = 0; i < SectionTotal; ++i)
        Order.Sections.push_back(SectionName(i));
    for (int k = 0; k < KeysPerSection; ++k)
        Order.Keys.push_back(KeyName(k));

    std::size_t StoreCheck = 0;
    std::size_t InihCheck = 0;
    const TTimes Best = BestTimes(File, Order, StoreCheck, InihCheck);
    const double StoreTime = Best.Store;
    const double InihTime = Best.Inih;
    unlink(File.c_str());
    rmdir(Folder);
    if (StoreCheck != InihCheck) {
        std::printf("settings_bench: the two readers disagree (%zu / %zu bytes)\n", StoreCheck, InihCheck);
        return 2;
    }
    const double Ratio = StoreTime / InihTime;
    std::printf("settings store: load + %d reads  %9.0f us\n", SectionTotal * KeysPerSection, StoreTime);
    std::printf("libinih + hash map               %9.0f us\n", InihTime);
    std::printf("ratio store / inih               %9.2f  (goal: 1.00 or less) %s\n", Ratio,
                Ratio <= 1.0 ? "met" : "MISSED");
    return Ratio <= 1.0 ? 0 : 1;
}
