#include "support/process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/files.h"

namespace varnel {

namespace fs = std::filesystem;

Process::Process(Command command, std::string_view input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const auto& [stream, name] : {std::pair{STDIN_FILENO, "in"}, {STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}}) {
    streams_.write(name, stream == STDIN_FILENO ? input : "");
    posix_spawn_file_actions_addopen(&actions, stream, (streams_.path() / name).c_str(), O_RDWR, 0);
  }

  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  const int failure = posix_spawnp(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("no process can be started");
}

Process::~Process() {
  terminate();
  if (!statusWithin(std::chrono::seconds(10))) kill(id_, SIGKILL);
  status();
}

int Process::status() {
  constexpr int kKilled = 128;
  if (!status_) {
    constexpr long long kKibibyte = 1024;
    int result = 0;
    rusage usage{};
    wait4(id_, &result, 0, &usage);
    peakMemory_ = usage.ru_maxrss * kKibibyte;
    status_ = WIFEXITED(result) ? WEXITSTATUS(result) : kKilled + WTERMSIG(result);
  }
  return *status_;
}

std::optional<int> Process::statusWithin(std::chrono::milliseconds allowed) {
  const auto deadline = std::chrono::steady_clock::now() + allowed;
  for (;;) {
    siginfo_t state{};
    if (status_ || (waitid(P_PID, id_, &state, WEXITED | WNOHANG | WNOWAIT) == 0 && state.si_pid == id_)) {
      return status();
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

long long Process::peakMemory() {
  status();
  return peakMemory_;
}

namespace {

/// The most memory that a running process has held at once, from the kernel's own count, or 0 once it has gone.
long long peakOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
  }
  return 0;
}

/// The children of each of its threads: the game starts its decoders from threads of their own.
std::vector<pid_t> childrenOf(pid_t process) {
  std::vector<pid_t> children;
  std::error_code failure;
  for (const auto& thread : fs::directory_iterator(fmt::format("/proc/{}/task", process), failure)) {
    std::ifstream list(thread.path() / "children");
    for (pid_t child = 0; list >> child;) children.push_back(child);
  }
  return children;
}

/// The role of a child that runs the decoder program, its first argument, or nothing for any other: one that is still
/// being started shares the memory of the game, and would count it twice.
std::optional<std::string> decoderRole(pid_t process) {
  std::error_code failure;
  const fs::path program = fs::read_symlink(fmt::format("/proc/{}/exe", process), failure);
  if (failure || program.filename() != "varnel-decoder") return std::nullopt;
  std::ifstream file(fmt::format("/proc/{}/cmdline", process));
  std::string name;
  std::string role;
  if (!std::getline(file, name, '\0') || !std::getline(file, role, '\0')) return std::nullopt;
  return role;
}

}  // namespace

long long Process::peakMemoryWithDecoders() {
  // Each role's children run one after another, so the highest of them is what that role adds at any moment.
  std::map<std::string, long long> decoders;
  long long own = 0;
  while (!status_) {
    own = std::max(own, peakOf(id_));
    for (const pid_t each : childrenOf(id_)) {
      const std::optional<std::string> role = decoderRole(each);
      if (role) decoders[*role] = std::max(decoders[*role], peakOf(each));
    }
    if (!running()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The kernel's count once it has ended is the highest of its own and its reaped children's, a decoder's among them,
  // and holds the test's from before it ran its program: so its own is read while it runs.
  long long total = own > 0 ? own : peakMemory();
  for (const auto& [role, peak] : decoders) total += peak;
  return total;
}

void Process::terminate() const {
  if (!status_) kill(id_, SIGTERM);
}

bool Process::running() const {
  siginfo_t state{};
  return !status_ && !(waitid(P_PID, id_, &state, WEXITED | WNOHANG | WNOWAIT) == 0 && state.si_pid == id_);
}

std::vector<pid_t> Process::decoders() const {
  std::vector<pid_t> decoders;
  for (const pid_t child : childrenOf(id_)) {
    if (decoderRole(child)) decoders.push_back(child);
  }
  return decoders;
}

bool hasEnded(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t name = line.rfind(')');
  return name == std::string::npos || line.substr(name + 2, 1) == "Z";
}

std::string Process::output() const { return readFile(streams_.path() / "out"); }

std::string Process::errors() const { return readFile(streams_.path() / "err"); }

}  // namespace varnel
