// Start-up time: from starting the process to its main window being shown,
// offscreen, in a fresh per-user environment. The program is told to quit
// right after showing the main window (REKONTUR_EXIT_AFTER_SHOW). The figure
// includes the splash window's one second, which is part of every start.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// REKONTUR_EXE overrides the path. Otherwise the program is taken from two folders above this
// executable.
fs::path programPath()
{
    if (const char* exe = std::getenv("REKONTUR_EXE"))
        return exe;
    // build/bench/startup_bench -> build/rekontur
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "rekontur";
}

// Fresh per-user folders under a new temporary root, and the environment handed to the program.
// Only PATH, LANG and LC_ALL are inherited from the caller.
struct Environment {
    fs::path root;
    std::vector<std::string> strings;
    // Holds data() of each entry in strings, plus a terminating null. strings must not change
    // after this is filled, or these pointers no longer match.
    std::vector<char*> pointers;

    Environment()
    {
        char pattern[] = "/tmp/rekontur-startup-XXXXXX";
        root = ::mkdtemp(pattern);
        const std::string r = root.string();
        strings = {"HOME=" + r + "/home",          "XDG_CONFIG_HOME=" + r + "/config",
                   "XDG_DATA_HOME=" + r + "/data", "XDG_CACHE_HOME=" + r + "/cache",
                   "XDG_RUNTIME_DIR=" + r + "/run", "REKONTUR_HOME=" + r + "/program",
                   "QT_QPA_PLATFORM=offscreen",    "REKONTUR_EXIT_AFTER_SHOW=1"};
        for (const char* name : {"PATH", "LANG", "LC_ALL"})
            if (const char* value = std::getenv(name))
                strings.push_back(std::string(name) + "=" + value);
        for (const char* folder : {"home", "config", "data", "cache", "program"})
            fs::create_directories(root / folder);
        // run is made apart from the others so that it alone gets owner-only permissions (0700).
        fs::create_directories(root / "run");
        fs::permissions(root / "run", fs::perms::owner_all, fs::perm_options::replace);
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
    // Removes the whole root, including everything the program wrote there.
    ~Environment() { fs::remove_all(root); }
};

// The program starts with only the prepared environment and with stderr sent to /dev/null. Success
// means a normal exit with code 0.
bool runOnce(const fs::path& program, Environment& env)
{
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToMainWindow(benchmark::State& state)
{
    const fs::path program = programPath();
    Environment env;
    // This untimed start creates the per-user files, so every timed start finds the same existing
    // state.
    runOnce(program, env);  // first start: creates the per-user files
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!runOnce(program, env)) {
            state.SkipWithError("the program did not start and quit cleanly");
            return;
        }
        // The time is measured by hand from spawn to exit, because the work happens in another
        // process.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

}  // namespace

// Nine repetitions of a single start each. The manually set time is the figure reported.
BENCHMARK(BM_StartupToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

BENCHMARK_MAIN();
