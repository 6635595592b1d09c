#include "platform/io/decoder_process.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/decoding/data_error.h"
#include "platform/decoding/sound_decoder.h"
#include "platform/display/utf8.h"
#include "platform/io/process_tree.h"

extern char** environ;

namespace varnel {
namespace {

using wire::Kind;
using wire::Message;
using wire::WireError;

std::string describe(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    const char* name = sigabbrev_np(signal);
    return fmt::format("its decoder was ended by SIG{} ({})", name ? name : "?", strsignal(signal));
  }
  return fmt::format("its decoder ended with status {}", WEXITSTATUS(status));
}

/// A reason that the child gives is quoted no longer than an error line quotes a statement.
constexpr std::size_t kQuotedReason = 200;

constexpr const char* kHalted = "decoding has stopped, as the game ends";

}  // namespace

// A child ends with the thread that started it, by its lock (`PR_SET_PDEATHSIG`), and the threads that decode come and
// go with their games; so every child is started from this thread, which lives as long as the decoders.
class DecoderProcess::Starter {
 public:
  Starter() : thread_([this] { run(); }) {}
  Starter(const Starter&) = delete;
  Starter& operator=(const Starter&) = delete;
  ~Starter() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  /// Runs `start` on the starting thread, and gives what it gave.
  int run(const std::function<int()>& start) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !job_; });
    job_ = &start;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !job_; });
    return result_;
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || job_; });
      if (stopping_) return;
      result_ = (*job_)();
      job_ = nullptr;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<int()>* job_ = nullptr;
  int result_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

struct DecoderProcess::Child {
  Child(pid_t process, int end) : pid(process), socket(end), channel(end) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  /// Ends the process and whatever it has started, if they have not ended, and gives its status.
  int reap() {
    close(socket);
    // What it has started is found by its descent, also what has left its group and its session; what is left in its
    // group after that is an orphan of a process that it started.
    killProcessTree(pid);
    kill(-pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

  pid_t pid;
  int socket;
  wire::Channel channel;
};

/// A sound open in the child. Should another sound's or picture's decoding end the child, the sound opens again in the
/// next one, where it was: it costs that file only.
class DecoderProcess::Sound final : public SoundStream {
 public:
  Sound(DecoderProcess& process, std::shared_ptr<const ByteSource> file, const Opened& opened)
      : process_(process), file_(std::move(file)), opened_(opened) {}
  ~Sound() override { process_.closeSound(opened_); }

  int channels() const override { return opened_.channels; }
  int sampleRate() const override { return opened_.rate; }

  void seek(int ms) override {
    process_.callAbout(
        *this, [&](std::uint32_t number) { return Message{Kind::SeekSound}.add(number).add(ms); }, Kind::Done);
    seekMs_ = ms;
    framesSinceSeek_ = 0;
  }

  // The samples come straight into the block, which is room for no more than were asked for.
  std::size_t read(std::span<float> samples) override {
    const auto frames = static_cast<std::uint32_t>(samples.size() / channels());
    const std::size_t bytes = process_.callAbout(
        *this, [&](std::uint32_t number) { return Message{Kind::ReadSound}.add(number).add(frames); }, Kind::Samples,
        {reinterpret_cast<char*>(samples.data()), samples.size_bytes()});
    if (bytes > samples.size_bytes() || bytes % (channels() * sizeof(float)) != 0) {
      throw DataError(process_.endGarbled(opened_.generation));
    }
    const std::size_t count = bytes / sizeof(float);
    // A sample outside -1 to 1 is no sound that the decoder makes, and NaN would pass through a clamp to the device.
    // A block seldom holds one, so it is first only looked through, which is quicker.
    const std::span<float> block = samples.first(count);
    int outside = 0;
    for (const float sample : block) outside |= static_cast<int>(!(std::fabs(sample) <= 1.0F));
    if (outside != 0) {
      for (float& sample : block) sample = std::isnan(sample) ? 0.0F : std::clamp(sample, -1.0F, 1.0F);
    }
    framesSinceSeek_ += count / channels();
    return count / channels();
  }

 private:
  friend class DecoderProcess;

  int playedMs() const {
    return seekMs_ + static_cast<int>(std::min<std::uint64_t>(framesSinceSeek_ * 1000 / opened_.rate, INT32_MAX));
  }

  DecoderProcess& process_;
  std::shared_ptr<const ByteSource> file_;
  Opened opened_;
  int seekMs_ = 0;
  std::uint64_t framesSinceSeek_ = 0;
};

DecoderProcess::DecoderProcess(std::filesystem::path program, DecoderRole role)
    : program_(std::move(program)), role_(role), starter_(std::make_unique<Starter>()) {}

DecoderProcess::~DecoderProcess() {
  clearRunning();
  if (child_) child_->reap();
}

void DecoderProcess::clearRunning() {
  const std::lock_guard lock(runningLock_);
  running_ = 0;
  runningSocket_ = -1;
}

// A locked child can start nothing; one that is not locked, as under the address sanitizer, could start a process that
// leaves its group and its session, and holds the child's end of the socket. Shut, our end gives every read the end of
// the child at once, whoever holds the other; and that process is found by its descent while the child lives, and
// ended with it. The game is no subreaper, which would take in the orphans of the child's that escape this: it would
// take in every orphan beneath it, the browser that a link opens among them (SDL starts it through a process that ends
// at once, so that it goes to init), which by then no descent would tell from a decoder's, and which would stay the
// game's unreaped child till the game ended.
void DecoderProcess::interrupt() {
  const std::lock_guard lock(runningLock_);
  if (running_ == 0) return;
  shutdown(runningSocket_, SHUT_RDWR);
  killProcessTree(running_);
  // Ended, it is no longer the one to end; the thread that serves it reaps it, in its call or by the next request.
  running_ = 0;
  runningSocket_ = -1;
}

std::unique_lock<std::mutex> DecoderProcess::takeTurn() {
  std::unique_lock lock(busy_);
  if (child_) {
    bool interrupted = false;
    {
      const std::lock_guard running(runningLock_);
      interrupted = running_ != child_->pid;
    }
    if (interrupted) {
      child_->reap();
      child_.reset();
      sounds_.clear();
    }
  }
  return lock;
}

DecoderProcess::Halt::Halt(DecoderProcess& process) : process_(process) {
  {
    const std::lock_guard lock(process_.runningLock_);
    ++process_.halts_;
  }
  process_.interrupt();
}

DecoderProcess::Halt::~Halt() {
  const std::lock_guard lock(process_.runningLock_);
  --process_.halts_;
}

bool DecoderProcess::halted() const {
  const std::lock_guard lock(runningLock_);
  return halts_ > 0;
}

void DecoderProcess::checkGoingOn() const {
  if (halted()) throw DataError(kHalted);
}

std::optional<pid_t> DecoderProcess::child() const {
  const std::lock_guard lock(runningLock_);
  return running_ != 0 ? std::optional(running_) : std::nullopt;
}

// The child keeps only the socket, as its standard input, and standard output and error, which lead nowhere: the
// libraries' complaints are no lines of the game's.
void DecoderProcess::start() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw DataError(fmt::format("no decoder can be started: {}", std::strerror(errno)));
  }
  // Room for a block of samples or a stretch of rows at once, so that neither side waits on the other for each part.
  constexpr int kBufferBytes = 4 << 20;
  for (const int end : ends) {
    for (const int option : {SO_SNDBUF, SO_RCVBUF})
      setsockopt(end, SOL_SOCKET, option, &kBufferBytes, sizeof kBufferBytes);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // A group of its own, so that what is sent to the game's group, as by a terminal, is not sent to it (it ends with
  // the game, by its own lock), and so that whatever it starts is ended with it.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  const std::string path = program_.string();
  char* arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>(argumentOf(role_)), nullptr};
  pid_t pid = 0;
  int failure = 0;
  bool halted = false;
  {
    const std::lock_guard lock(runningLock_);
    halted = halts_ > 0;
    if (!halted) {
      failure =
          starter_->run([&] { return posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ); });
    }
    if (!halted && failure == 0) {
      running_ = pid;
      runningSocket_ = ends[0];
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(ends[1]);
  if (halted || failure != 0) {
    close(ends[0]);
    if (halted) throw DataError(kHalted);
    throw DataError(fmt::format("the decoder {} cannot be started: {}", path, std::strerror(failure)));
  }
  child_ = std::make_unique<Child>(pid, ends[0]);
  ++generation_;
  sounds_.clear();
}

std::string DecoderProcess::end(const WireError& error, std::chrono::seconds allowed) {
  clearRunning();
  const int status = child_->reap();
  child_.reset();
  sounds_.clear();
  if (halted()) return kHalted;
  switch (error.reason) {
    case WireError::Reason::Late:
      return fmt::format("its decoder took more than {} s, and was stopped", allowed.count());
    case WireError::Reason::Garbled: return "its decoder answered nonsense, and was stopped";
    default: return describe(status);
  }
}

wire::Received DecoderProcess::call(const Message& request, Kind answer, std::chrono::seconds allowed,
                                    const Exchange& exchange) {
  checkGoingOn();
  if (!child_) start();
  child_->channel.setDeadline(wire::Channel::Clock::now() + allowed);
  pictureSize_.reset();
  // Once the picture is refused, its rows are still checked, and go nowhere.
  RowSink* rows = exchange.rows;
  std::exception_ptr refusal;
  bool answered = false;
  try {
    wire::Channel& channel = child_->channel;
    channel.send(request.kind, request.body, exchange.start);
    for (;;) {
      const wire::Received message = exchange.room.empty() ? channel.receive() : channel.receive(answer, exchange.room);
      switch (message.kind) {
        case Kind::Done:
        case Kind::Opened:
        case Kind::Samples:
          if (message.kind != answer) throw WireError{WireError::Reason::Garbled};
          answered = true;
          // A refused picture is none, whatever the child says.
          if (refusal) std::rethrow_exception(refusal);
          return message;
        case Kind::Failed:
          answered = true;
          if (refusal) std::rethrow_exception(refusal);
          throw DataError(shortened(message.body, kQuotedReason));
        case Kind::PictureSize: try { serve(message, rows);
          } catch (const DataError&) {
            refusal = std::current_exception();
            rows = nullptr;
            channel.send(Message{Kind::Refuse});
          }
          break;
        default: serve(message, rows);
      }
    }
  } catch (const WireError& error) {
    throw DataError(end(error, allowed));
  } catch (...) {
    // Whatever else cuts the exchange short leaves the child waiting for an answer that never comes.
    if (!answered && child_) end(WireError{WireError::Reason::Garbled}, allowed);
    throw;
  }
}

// The child is no more trusted than the file it reads: whatever it sends is checked before it is used.
void DecoderProcess::serve(const wire::Received& message, RowSink* rows) {
  wire::Fields fields(message.body);
  switch (message.kind) {
    case Kind::ReadBytes: {
      const auto number = fields.next<std::uint32_t>();
      const auto offset = fields.next<std::uint64_t>();
      const auto length = fields.next<std::uint32_t>();
      const auto sound = sounds_.find(number);
      const ByteSource* source = number == 0 ? picture_ : sound == sounds_.end() ? nullptr : sound->second.get();
      if (!source || length > wire::Channel::kLargestBody) throw WireError{WireError::Reason::Garbled};
      child_->channel.send(Kind::Bytes, readFor(*source, offset, length));
      // Far more than a read usually asks for is not kept.
      if (bytes_.capacity() > 2 * wire::kReadAhead) bytes_ = std::string();
      return;
    }
    case Kind::PictureSize: {
      const auto width = fields.next<int>();
      const auto height = fields.next<int>();
      if (!rows || pictureSize_ || !PictureLimits::allow(width, height)) throw WireError{WireError::Reason::Garbled};
      pictureSize_.emplace(width, height);
      rows->begin(width, height);
      // The child goes on without it, and a refusal is what it must hear soon.
      child_->channel.sendWithNext(Message{Kind::GoOn});
      return;
    }
    case Kind::Pixels: {
      const auto y = fields.next<int>();
      const auto firstX = fields.next<int>();
      const auto stepX = fields.next<int>();
      const std::string_view pixels = fields.rest();
      if (!pictureSize_) throw WireError{WireError::Reason::Garbled};
      const auto [width, height] = *pictureSize_;
      const bool inside = y >= 0 && y < height && firstX >= 0 && firstX < width && stepX >= 1 && stepX <= width;
      if (!inside || pixels.size() != 4 * static_cast<std::size_t>((width - firstX + stepX - 1) / stepX)) {
        throw WireError{WireError::Reason::Garbled};
      }
      if (rows) rows->putPixels(y, firstX, stepX, pixels);
      return;
    }
    default: throw WireError{WireError::Reason::Garbled};
  }
}

std::string_view DecoderProcess::readFor(const ByteSource& file, std::uint64_t offset, std::size_t length) {
  if (const std::optional<std::string_view> held = file.held()) {
    return held->substr(static_cast<std::size_t>(std::min<std::uint64_t>(offset, held->size())), length);
  }
  bytes_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, file.size() - std::min(offset, file.size()))));
  try {
    bytes_.resize(file.read(offset, bytes_));
  } catch (const DataError&) {
    bytes_.clear();
  }
  return bytes_;
}

void DecoderProcess::decodePicture(const ByteSource& file, RowSink& rows) {
  const auto turn = takeTurn();
  picture_ = &file;
  try {
    call(Message{Kind::DecodePicture}.add(file.size()), Kind::Done, kPictureDeadline,
         {.start = readFor(file, 0, wire::kReadAhead), .rows = &rows});
  } catch (...) {
    picture_ = nullptr;
    throw;
  }
  picture_ = nullptr;
}

DecoderProcess::Opened DecoderProcess::open(const std::shared_ptr<const ByteSource>& file) {
  if (!child_) start();
  const Opened opened{generation_, ++lastSound_};
  sounds_.emplace(opened.number, file);
  wire::Received answer;
  try {
    answer = call(Message{Kind::OpenSound}.add(opened.number).add(file->size()), Kind::Opened, kSoundDeadline,
                  {.start = readFor(*file, 0, wire::kReadAhead)});
  } catch (const DataError&) {
    sounds_.erase(opened.number);
    throw;
  }
  try {
    wire::Fields fields(answer.body);
    const auto channels = fields.next<int>();
    const auto rate = fields.next<int>();
    if (channels < 1 || channels > SoundDecoder::kMostChannels || rate < SoundDecoder::kLowestRate ||
        rate > SoundDecoder::kHighestRate) {
      throw WireError{WireError::Reason::Garbled};
    }
    return {opened.generation, opened.number, channels, rate};
  } catch (const WireError& error) {
    throw DataError(end(error, kSoundDeadline));
  }
}

std::unique_ptr<SoundStream> DecoderProcess::openSound(std::shared_ptr<const ByteSource> file) {
  const auto turn = takeTurn();
  const Opened opened = open(file);
  return std::make_unique<Sound>(*this, std::move(file), opened);
}

template <class Request>
std::size_t DecoderProcess::callAbout(Sound& sound, Request request, Kind answer, std::span<char> room) {
  const auto turn = takeTurn();
  if (!child_ || sound.opened_.generation != generation_) {
    const Opened again = open(sound.file_);
    if (again.channels != sound.opened_.channels || again.rate != sound.opened_.rate) {
      throw DataError("its decoder has ended");
    }
    sound.opened_ = again;
    call(Message{Kind::SeekSound}.add(again.number).add(sound.playedMs()), Kind::Done, kSoundDeadline, {});
  }
  return call(request(sound.opened_.number), answer, kSoundDeadline, {.room = room}).body.size();
}

std::string DecoderProcess::endGarbled(std::uint64_t generation) {
  const auto turn = takeTurn();
  if (!child_ || generation != generation_) return "its decoder has ended";
  return end(WireError{WireError::Reason::Garbled}, kSoundDeadline);
}

void DecoderProcess::closeSound(const Opened& opened) {
  const auto turn = takeTurn();
  if (!child_ || opened.generation != generation_) return;
  sounds_.erase(opened.number);
  try {
    call(Message{Kind::CloseSound}.add(opened.number), Kind::Done, kSoundDeadline, {});
  } catch (const DataError&) {
  }
}

}  // namespace varnel
