/*
 * Turns the command line into a Launch and the outcome into an exit status. run parses first, then
 * launch fills in defaults and checks the game folder, and only then is the game played; errors
 * from all three steps end up in the same handlers.
 */
#include "app/options.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

/// Beside the program's folder in a build, or among the shared data of an installation.
fs::path bundledGame() {
  // For a program at /b/src/varnel this tries /b/campaign first. The main script must be there,
  // not just the folder.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = programs.parent_path() / "campaign";
  return fs::exists(built / Application::kMainScript) ? built : (programs / VARNEL_INSTALLED_GAME).lexically_normal();
}

fs::path defaultStorage() {
  constexpr const char* kSharedStorage = "/sdcard";
  std::error_code ignored;
  // The error code keeps a missing folder from throwing, so the search goes on to the environment
  // and at last to the current folder.
  if (fs::is_directory(kSharedStorage, ignored) && access(kSharedStorage, W_OK) == 0) return kSharedStorage;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

Options::Options(const std::string& program, const std::string& description) : parser_(description, program) {
  parser_.set_version_flag("--version", program + " " VARNEL_VERSION);
  parser_.add_option("--game", game_, "The game's folder; by default the bundled game")->type_name("DIR");
  parser_.add_option("--storage", storage_, "Saves lie in DIR/varnel/")->type_name("DIR");
  parser_.add_flag("--trace", trace_, "Write the debug lines to standard error");
  parser_.add_option("parameters", parameters_, "Script variables to start with")->type_name("NAME=VALUE");
}

Launch Options::launch() const {
  // An explicit but empty --game is not replaced by the bundled game and is refused below, while
  // an empty --storage counts as not given.
  Launch launch{parser_.count("--game") > 0 ? fs::path(game_) : bundledGame(),
                storage_.empty() ? defaultStorage() : fs::path(storage_)};
  for (const std::string& parameter : parameters_) {
    const std::size_t equals = parameter.find('=');
    if (equals == 0 || equals == std::string::npos)
      throw CLI::ValidationError(parameter, "a launch parameter is NAME=VALUE");
    // Splits at the first equals sign: "a=b=c" sets a to "b=c", and "a=" sets it to nothing. A
    // repeated name keeps its last value.
    launch.parameters[parameter.substr(0, equals)] = parameter.substr(equals + 1);
  }
  if (launch.game.empty() || !GameFolder(launch.game).contains(Application::kMainScript)) {
    throw DataError(fmt::format("{}: there is no {} in this folder", launch.game.string(), Application::kMainScript));
  }
  return launch;
}

int Options::run(int argc, char** argv, const std::function<int(const Launch&)>& play) {
  // A save that passes a limit on file sizes is then a failed save, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    parser_.parse(argc, argv);
    return play(launch());
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // must be caught first, or asking for help would count as bad usage.
    return parser_.exit(request);
  } catch (const CLI::ParseError& error) {
    Log().error(error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    Log().error(error.what());
    return kFailed;
  }
}

}  // namespace varnel
