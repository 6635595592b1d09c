#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "platform/decoding/process_lock.h"
#include "platform/decoding/wire.h"
#include "platform/io/decoders.h"

namespace varnel {

/// Decoders in a child process, the program `varnel-decoder` beside the running one, which locks itself before it
/// reads a byte. It is started on first use and again after it has ended. It asks for the bytes that its decoders
/// want, and answers with rows and blocks of samples, each within its deadline; past it, or when the child dies, the
/// child is ended and the load fails with what happened, and the next load starts another.
class DecoderProcess final : public Decoders {
 public:
  static constexpr std::chrono::seconds kPictureDeadline{10};
  static constexpr std::chrono::seconds kSoundDeadline{2};

  explicit DecoderProcess(std::filesystem::path program, DecoderRole role = DecoderRole::Pictures);
  ~DecoderProcess() override;

  void decodePicture(const ByteSource& file, RowSink& rows) override;
  std::unique_ptr<SoundStream> openSound(std::shared_ptr<const ByteSource> file) override;

  /// The child's process, while one runs and has not been ended. From any thread.
  std::optional<pid_t> child() const;
  /// Ends the child at once, from any thread, with whatever it has started: what waits on it fails as it would if the
  /// child had crashed.
  void interrupt();

  /// While one lives, no child is started and every call fails at once, so that a thread that is ending decodes
  /// nothing more, however many files it had yet to go; it ends the child under way as it is made. Made on any thread.
  class Halt {
   public:
    explicit Halt(DecoderProcess& process);
    Halt(const Halt&) = delete;
    Halt& operator=(const Halt&) = delete;
    ~Halt();

   private:
    DecoderProcess& process_;
  };
  /// Throws `DataError` while a `Halt` lives: whoever has more to decode for the thread that is ending stops there.
  void checkGoingOn() const;

 private:
  class Sound;
  class Starter;
  struct Child;
  /// A sound as the child has opened it.
  struct Opened {
    std::uint64_t generation;
    std::uint32_t number;
    int channels = 0;
    int rate = 0;
  };

  /// What goes with a request, and where what comes of it goes.
  struct Exchange {
    /// Sent after the request's fields: the start of the file that it is about.
    std::string_view start;
    /// Where a picture's rows go.
    RowSink* rows = nullptr;
    /// Where the answer's body goes, straight from the socket, if anywhere.
    std::span<char> room;
  };

  /// Sends the request and serves the child until its answer, of the kind given, which is returned: its body holds
  /// until the next call. Throws `DataError` for a `Failed` answer, and for an end of the child, its deadline or any
  /// other answer, in which cases the child is ended.
  wire::Received call(const wire::Message& request, wire::Kind answer, std::chrono::seconds allowed,
                      const Exchange& exchange);
  /// Serves one message of the child's on the way to its answer. Rows go to `rows`, or nowhere without one.
  void serve(const wire::Received& message, RowSink* rows);
  /// So much of the file, from that offset, for the child: fewer at its end, and none where it cannot be read, which
  /// the child takes for the end, as the libraries do. They are where the file holds them, or else read into `bytes_`,
  /// and hold until the next read.
  std::string_view readFor(const ByteSource& file, std::uint64_t offset, std::size_t length);
  /// Ends the child, and says how it ended.
  std::string end(const wire::WireError& error, std::chrono::seconds allowed);
  void start();
  /// Takes `busy_` for a request, and reaps a child that `interrupt` has ended since the last, so that the request
  /// starts another: the one it ended gives no answer to anyone any more.
  std::unique_lock<std::mutex> takeTurn();
  bool halted() const;
  /// The child is about to be reaped: from now on, it is not the one that `interrupt` ends.
  void clearRunning();

  /// Opens the sound in the child, starting one if none runs. Throws `DataError`.
  Opened open(const std::shared_ptr<const ByteSource>& file);
  /// A request about a sound, made by `request` from its number; a sound whose child has ended is opened again first,
  /// where it was. Gives the size of the answer's body, which has gone to `room`, if there is one.
  template <class Request>
  std::size_t callAbout(Sound& sound, Request request, wire::Kind answer, std::span<char> room = {});
  /// Ends the child, if it is still the one that gave a sound's answer, which made no sense; says how it ended.
  std::string endGarbled(std::uint64_t generation);
  void closeSound(const Opened& opened);

  std::filesystem::path program_;
  DecoderRole role_;
  std::unique_ptr<Starter> starter_;
  std::unique_ptr<Child> child_;
  /// Counts the children started, so that a sound knows whether the child that opened it still runs.
  std::uint64_t generation_ = 0;
  std::uint32_t lastSound_ = 0;
  /// What the child may ask to read: the picture being decoded is 0, and each open sound has its number.
  const ByteSource* picture_ = nullptr;
  std::map<std::uint32_t, std::shared_ptr<const ByteSource>> sounds_;
  /// The size of the picture being decoded, once told, against which its rows are checked.
  std::optional<std::pair<int, int>> pictureSize_;
  /// What `readFor` read last, kept so that a read costs no allocation of its own.
  std::string bytes_;
  /// Taken before `runningLock_`, never after it.
  std::mutex busy_;
  /// The child's process and our end of its socket while one runs, for `interrupt`, which does not wait for `busy_`.
  /// They are cleared once it has been ended, and before it is reaped and the socket closed, so that no other process
  /// that comes to have its number is ever sent the signal, nor another file shut. A child is started under this lock,
  /// and only while no `Halt` lives: a halt either comes first, and no child starts, or ends the one that has.
  mutable std::mutex runningLock_;
  pid_t running_ = 0;
  int runningSocket_ = -1;
  int halts_ = 0;
};

}  // namespace varnel
