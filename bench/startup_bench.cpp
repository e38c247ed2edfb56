// From process start to the first drawn frame of a headless run: `gribbleton --script` whose only step
// is a shot at t = 0, timed from spawn to exit (so teardown is counted too: an upper bound).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

std::filesystem::path gameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "gribbleton";
}

void BM_HeadlessFirstFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("grib-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "shot.txt";
  std::ofstream(script) << "shot " << (dir / "first.png").string() << "\n";
  const std::string bin = gameBinary().string(), scriptArg = script.string(), dataArg = (dir / "data").string();
  for (auto _ : state) {
    const char* argv[] = {bin.c_str(), "--script", scriptArg.c_str(), "--data-dir", dataArg.c_str(), "--seed", "1", nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, bin.c_str(), &fa, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&fa);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
