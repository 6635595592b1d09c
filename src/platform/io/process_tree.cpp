#include "platform/io/process_tree.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace varnel {
namespace {

struct Running {
  pid_t process = 0;
  pid_t parent = 0;
  char state = 0;
};

/// Every process there is, with its parent and its state, as the kernel lists them.
std::vector<Running> everyProcess() {
  std::vector<Running> all;
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry->path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // It has ended meanwhile.
    // The program's name, in parentheses, may hold anything, parentheses and spaces too; the fields after it do not.
    const std::size_t named = line.rfind(')');
    if (named == std::string::npos) continue;
    std::istringstream fields(line.substr(named + 1));
    Running running;
    if (fields >> running.state >> running.parent) {
      running.process = static_cast<pid_t>(std::stol(name));
      all.push_back(running);
    }
  }
  return all;
}

/// Stopped, or ended: it starts no other process any more.
bool isStill(char state) { return state == 'T' || state == 't' || state == 'Z' || state == 'X'; }

/// Long enough for every process of the tree to be scheduled and stop, on a busy machine too. One that cannot be
/// stopped, as one in the kernel's own wait may not be for a while, is killed with the rest.
constexpr std::chrono::milliseconds kLongestSearch{200};

}  // namespace

void killProcessTree(pid_t root) {
  std::set<pid_t> tree{root};
  kill(root, SIGSTOP);
  // Another look, until one finds no process new to the tree and every one of it stopped: one still running could
  // have started another since.
  const auto giveUp = std::chrono::steady_clock::now() + kLongestSearch;
  for (bool settled = false; !settled && std::chrono::steady_clock::now() < giveUp;) {
    settled = true;
    for (const Running& each : everyProcess()) {
      if (tree.contains(each.process)) {
        settled = settled && isStill(each.state);
      } else if (tree.contains(each.parent)) {
        tree.insert(each.process);
        kill(each.process, SIGSTOP);
        settled = false;
      }
    }
  }
  // Stopped, none can end of itself and give its number to another before it is killed.
  for (const pid_t each : tree) kill(each, SIGKILL);
}

}  // namespace varnel
