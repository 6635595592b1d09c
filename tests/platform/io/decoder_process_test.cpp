#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/decoding/process_lock.h"
#include "platform/decoding/sound_decoder.h"
#include "platform/decoding/under_sanitizer.h"
#include "platform/io/decoder_process.h"
#include "platform/io/files.h"
#include "platform/io/picture_file.h"
#include "platform/io/sound_file.h"
#include "support/data_failure.h"
#include "support/process.h"
#include "support/sample_files.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

using testing::HasSubstr;

DecoderProcess& decoders(DecoderRole role = DecoderRole::Pictures) { return *Decoders::ofProcess().decoderOf(role); }

/// The child's process, started for a picture if none runs.
pid_t runningChild() {
  decodePicture(pngFile(1, 1, 0));
  return decoders().child().value();
}

/// Ends the child a moment after this is made, as an outside fault would.
class LateKill {
 public:
  explicit LateKill(pid_t child)
      : thread_([child] {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          kill(child, SIGKILL);
        }) {}
  LateKill(const LateKill&) = delete;
  LateKill& operator=(const LateKill&) = delete;
  ~LateKill() { thread_.join(); }

 private:
  std::thread thread_;
};

// Under the address and thread sanitizers the child is not locked: their runtimes need the address space and files.
#if !defined(VARNEL_UNDER_SANITIZER)
std::string procFile(pid_t process, const char* name) {
  std::ifstream file("/proc/" + std::to_string(process) + "/" + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(DecoderProcess, EachChildIsLockedWithinItsOwnCapWhileItDecodes) {
  SoundFile sound(std::make_shared<const HeldBytes>(encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 100)));
  for (const auto& [child, cap] : {std::pair(runningChild(), "536870912"),
                                   std::pair(decoders(DecoderRole::Sounds).child().value(), "134217728")}) {
    EXPECT_THAT(procFile(child, "status"), HasSubstr("Seccomp:\t2\n"));
    EXPECT_THAT(procFile(child, "limits"),
                testing::ContainsRegex(fmt::format("Max address space +{} +{} +bytes", cap, cap)));
    EXPECT_THAT(procFile(child, "limits"), testing::ContainsRegex("Max core file size +0 +0 +bytes"));
    EXPECT_NE(child, getpid());
  }
  EXPECT_NE(runningChild(), decoders(DecoderRole::Sounds).child().value());
}

// The lock of the child, tried in a process of the test's own, which says by its status what it could do.
TEST(DecoderProcess, ALockedProcessCanOpenNothingAndStartNothing) {
  const pid_t locked = fork();
  ASSERT_GE(locked, 0);
  if (locked == 0) {
    lockDecoderProcess(DecoderRole::Pictures);
    const bool opened = open("/etc/hostname", O_RDONLY) >= 0 || errno != EPERM;
    const bool connected = socket(AF_UNIX, SOCK_STREAM, 0) >= 0 || errno != EPERM;
    char* const nothing[] = {nullptr};
    execv("/bin/true", nothing);
    const bool ran = errno != EPERM;
    const bool forked = fork() >= 0 || errno != EPERM;
    _exit((opened ? 1 : 0) | (connected ? 2 : 0) | (ran ? 4 : 0) | (forked ? 8 : 0));
  }
  int status = 0;
  ASSERT_EQ(waitpid(locked, &status, 0), locked);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 opened, 2 made a socket, 4 ran a program, 8 forked";
}
#endif

/// Every sample of a sound, decoded by `read` in blocks of `frames`.
template <class Read>
std::vector<float> everySample(Read read, int channels, std::size_t frames) {
  std::vector<float> all;
  std::vector<float> block(frames * channels);
  while (const std::size_t got = read(block)) all.insert(all.end(), block.begin(), block.begin() + got * channels);
  return all;
}

TEST(DecoderProcess, SoundsComeOutOfTheChildSampleForSampleAsTheyDecodeHere) {
  for (const std::string& bytes :
       {fixture("hostile/valid-ogg-5.1-channels.ogg"), fixture("hostile/valid-wav-5.1-channels.wav"),
        encodedSound(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 44100),
        encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_24, 3, 22050, 30000)}) {
    const auto file = std::make_shared<const HeldBytes>(bytes);
    SoundFile child(file);
    SoundDecoder here(*file);
    ASSERT_EQ(child.channels(), here.channels());
    EXPECT_EQ(child.sampleRate(), here.sampleRate());
    const std::vector<float> fromChild =
        everySample([&](std::span<float> block) { return child.read(block); }, child.channels(), 4096);
    const std::vector<float> fromHere =
        everySample([&](std::span<float> block) { return here.read(block); }, here.channels(), 1000);
    EXPECT_GT(fromChild.size(), 0);
    EXPECT_TRUE(fromChild == fromHere) << bytes.substr(0, 4);
  }
}

// The encoder's delay and padding are left out, and a damaged tag's are not trusted, in the locked child as here; a
// seek lands on the sample, and what follows it is not silence.
TEST(DecoderProcess, AnMp3ComesOutOfTheChildWithTheSamplesOfItsSoundFromWhereItIsAsked) {
  const std::string vbr = fixture("sounds/bursts-22050-vbr.mp3");
  const std::string damaged = retaggedMp3(fixture("sounds/bursts-44100-cbr.mp3"), 7, 4095, 4095);
  for (const auto& [bytes, frames, ms] : {std::tuple(vbr, 55125, 2000), std::tuple(damaged, 8064 - 529, 100)}) {
    const auto file = std::make_shared<const HeldBytes>(bytes);
    SoundFile child(file);
    SoundDecoder here(*file);
    const auto readChild = [&](std::span<float> block) { return child.read(block); };
    const auto readHere = [&](std::span<float> block) { return here.read(block); };
    EXPECT_EQ(everySample(readChild, 1, 4096).size(), frames);
    child.seek(ms);
    const std::vector<float> fromChild = everySample(readChild, 1, 4096);
    const std::vector<float> whole = everySample(readHere, 1, 1000);
    ASSERT_EQ(fromChild.size(), frames - ms * child.sampleRate() / 1000);
    // After a seek the decoder's filters begin elsewhere, and come to the same samples within their rounding.
    EXPECT_THAT(fromChild, testing::Pointwise(testing::FloatNear(1e-5F),
                                              std::vector(whole.end() - fromChild.size(), whole.end())));
  }
}

// Under the address and thread sanitizers the children have no cap of their own.
#if !defined(VARNEL_UNDER_SANITIZER)
// Pictures and sounds decode in children of their own, each within its own cap: a sound that would hold most of a
// decoder's memory is refused in its own, and the largest picture decodes beside a song that plays on.
TEST(DecoderProcess, ASoundCannotHoldMemoryThatAPictureNeeds) {
  const auto greedy = std::make_shared<const HeldBytes>(
      fixture("hostile/ogg-9kb-14-unused-value-mapped-codebooks-decoder-holds-450mib.ogg"));
  std::vector<float> samples(4096);
  EXPECT_THAT(failureOf([&] {
                SoundFile sound(greedy);
                while (sound.read(samples) > 0) {
                }
              }),
              HasSubstr("its decoder"));
  SoundFile song(std::make_shared<const HeldBytes>(fixture("hostile/bomb-ogg-1h-silence.ogg")));
  EXPECT_GT(song.read(samples), 0);
  EXPECT_EQ(decodePicture(fixture("large/jpeg-8192x8192-progressive-444-13-scans.jpg"))->width(), 8192);
  EXPECT_GT(song.read(samples), 0);
}
#endif

/// A decoder that runs the lines of shell it is given, whose output to standard input goes to the game, and then
/// waits without reading a byte: a decoder taken over by a file could do as much.
class ScriptedDecoder {
 public:
  explicit ScriptedDecoder(std::string_view script) {
    folder_.write("decoder", fmt::format("#!/bin/sh\n{}exec sleep 60\n", script));
    std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
  }

  std::filesystem::path program() const { return folder_.path() / "decoder"; }

 private:
  TempFolder folder_;
};

/// The line of shell that says the bytes, written in the escapes of `printf`.
std::string say(std::string_view escapes) { return fmt::format("printf '{}' >&0\n", escapes); }

/// The message as the child sends it, in the escapes of `printf`.
std::string escaped(const wire::Message& message) {
  const auto length = static_cast<std::uint32_t>(message.body.size());
  std::string frame(reinterpret_cast<const char*>(&length), sizeof length);
  frame += static_cast<char>(message.kind);
  frame += message.body;
  std::string escapes;
  for (const unsigned char byte : frame) escapes += fmt::format("\\{:03o}", byte);
  return escapes;
}

/// An answer to the opening of a sound.
std::string opened(int channels, int rate) {
  return escaped(wire::Message{wire::Kind::Opened}.add(channels).add(rate));
}

/// The sound that a scripted decoder is asked to open, whose bytes it never reads.
std::shared_ptr<const HeldBytes> unread() { return std::make_shared<const HeldBytes>(std::string(100, '\0')); }

/// Whether `done` comes to hold within that time.
template <class Condition>
bool within(std::chrono::milliseconds longest, Condition done) {
  const auto giveUp = std::chrono::steady_clock::now() + longest;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

/// Whether every one of the processes ends within a moment, which the kernel may take to end a killed one. Any left are
/// killed, so that none outlives the test.
bool allEnd(const std::vector<pid_t>& processes) {
  const bool ended = within(std::chrono::seconds(1), [&] { return std::ranges::all_of(processes, hasEnded); });
  for (const pid_t process : processes) {
    if (!hasEnded(process)) kill(process, SIGKILL);
  }
  return ended;
}

/// The numbers of processes that a scripted decoder has written, one a line, to the file beside it of that ending.
std::vector<pid_t> numbersBeside(const ScriptedDecoder& scripted, std::string_view ending) {
  std::ifstream file(scripted.program() += ending);
  std::vector<pid_t> numbers;
  for (pid_t number = 0; file >> number;) numbers.push_back(number);
  return numbers;
}

/// Starts a process that leaves the child's group and session and holds the child's end of the socket, as only a child
/// that is not locked could, and adds its number to the file beside the decoder that ends in ".grandchild".
const std::string kLeavesItsSession =
    "exec 3<&0\n"
    "setsid sh -c 'echo $$ >\"$1\"; exec sleep 60' sh \"$0.$$\" <&3 &\n"
    "while [ ! -s \"$0.$$\" ]; do sleep 0.01; done\n"
    "cat \"$0.$$\" >>\"$0.grandchild\"\n";

/// Rows that go nowhere, for a child whose pixels do not matter.
struct IgnoredRows final : RowSink {
  void begin(int /*width*/, int /*height*/) override {}
  void putPixels(int /*y*/, int /*firstX*/, int /*stepX*/, std::span<const char> /*pixels*/) override {}
};

TEST(DecoderProcess, AChildThatStallsOrTalksNonsenseIsEndedAndTheLoadFails) {
  struct Case {
    const char* says;
    std::string picture;
    const char* failure;
  };
  const std::string large(20 << 20, 'x');
  for (const auto& [says, picture, failure] : {
           Case{"", pngFile(1, 1, 0), "its decoder took more than 10 s, and was stopped"},
           // Asks for 16 MiB, and reads none of them.
           {"\\020\\0\\0\\0\\010\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\001", large,
            "its decoder took more than 10 s, and was stopped"},
           // A picture of 2 x 2, then a row below it.
           {"\\010\\0\\0\\0\\011\\002\\0\\0\\0\\002\\0\\0\\0"
            "\\024\\0\\0\\0\\012\\005\\0\\0\\0\\0\\0\\0\\0\\001\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0",
            pngFile(2, 2, 0), "its decoder answered nonsense, and was stopped"},
           // Samples for a picture.
           {"\\0\\0\\0\\0\\015", pngFile(1, 1, 0), "its decoder answered nonsense, and was stopped"},
       }) {
    const ScriptedDecoder scripted(say(says));
    DecoderProcess decoders(scripted.program());
    const auto start = std::chrono::steady_clock::now();
    IgnoredRows rows;
    EXPECT_EQ(failureOf([&] { decoders.decodePicture(HeldBytes(picture), rows); }), failure) << says;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(12)) << says;
    EXPECT_EQ(decoders.child(), std::nullopt) << says;
  }
}

/// Refuses every picture, as a full budget does, and counts the rows that reach it all the same.
struct RefusingRows final : RowSink {
  void begin(int /*width*/, int /*height*/) override { throw DataError("no room for it"); }
  void putPixels(int /*y*/, int /*firstX*/, int /*stepX*/, std::span<const char> /*pixels*/) override { ++rows; }
  int rows = 0;
};

// The child goes on with a picture while the game takes its size, and stops once it hears that the game has refused it:
// sixty-five million pixels, which take seconds to decode and send, are refused in a moment.
TEST(DecoderProcess, ARefusedPictureStopsInAMomentAndNoneOfItsRowsArrive) {
  const HeldBytes large(fixture("hostile/png-32000x2049-1bit-8kb.png"));
  RefusingRows rows;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(failureOf([&] { decoders().decodePicture(large, rows); }), "no room for it");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(rows.rows, 0);
  EXPECT_EQ(decodePicture(pngFile(2, 1, 0))->width(), 2);
}

// Whatever a child says after the game has refused its picture, the load fails with the refusal, and no row arrives;
// the rows are still checked.
TEST(DecoderProcess, ARefusedPictureFailsWhateverTheChildSaysAfter) {
  using wire::Kind;
  using wire::Message;
  const std::string size = escaped(Message{Kind::PictureSize}.add(2).add(2));
  const std::string row = escaped(Message{Kind::Pixels}.add(1).add(0).add(1).add(std::uint64_t{0}));
  const std::string below = escaped(Message{Kind::Pixels}.add(2).add(0).add(1).add(std::uint64_t{0}));
  for (const auto& [says, failure] : {
           std::pair(size + row + escaped(Message{Kind::Done}), "no room for it"),
           std::pair(size + row + escaped(Message{Kind::Failed}.addBytes("refused")), "no room for it"),
           std::pair(size + below, "its decoder answered nonsense, and was stopped"),
       }) {
    const ScriptedDecoder scripted(say(says));
    DecoderProcess decoders(scripted.program());
    RefusingRows rows;
    EXPECT_EQ(failureOf([&] { decoders.decodePicture(HeldBytes(pngFile(2, 2, 0)), rows); }), failure) << says;
    EXPECT_EQ(rows.rows, 0) << says;
  }
}

// A child may open a sound only as its decoder would: else SDL would be asked to resample from 1 Hz.
TEST(DecoderProcess, ASoundOpenedOutsideTheDecodersBoundsEndsTheChildAndFailsTheLoad) {
  for (const auto& [channels, rate] :
       {std::pair(1, 1), std::pair(1, SoundDecoder::kLowestRate - 1), std::pair(2, SoundDecoder::kHighestRate + 1),
        std::pair(0, 8000), std::pair(SoundDecoder::kMostChannels + 1, 8000)}) {
    const ScriptedDecoder scripted(say(opened(channels, rate)));
    DecoderProcess decoders(scripted.program(), DecoderRole::Sounds);
    EXPECT_EQ(failureOf([&] { decoders.openSound(unread()); }), "its decoder answered nonsense, and was stopped")
        << channels << " channels at " << rate << " Hz";
    EXPECT_EQ(decoders.child(), std::nullopt);
  }
  const ScriptedDecoder bounds(
      say(opened(SoundDecoder::kMostChannels, SoundDecoder::kHighestRate) + escaped(wire::Message{wire::Kind::Done})));
  DecoderProcess decoders(bounds.program(), DecoderRole::Sounds);
  EXPECT_EQ(decoders.openSound(unread())->sampleRate(), SoundDecoder::kHighestRate);
}

// A reason is quoted as an error line quotes a statement, and ends on a whole character.
TEST(DecoderProcess, AFailureReasonOf16MiBIsCutToTheLengthOfAQuote) {
  // A reason as long as the largest body: an x, then é after é, so that the cut falls inside one.
  const ScriptedDecoder scripted(say("\\0\\0\\0\\001\\016x") + "{ yes é | tr -d '\\n' | head -c 16777215; } >&0\n");
  DecoderProcess decoders(scripted.program(), DecoderRole::Sounds);
  std::string expected = "x";
  for (int each = 0; each < 99; ++each) expected += "é";
  const std::string failure = failureOf([&] { decoders.openSound(unread()); });
  ASSERT_LT(failure.size(), 300);
  EXPECT_EQ(failure, expected + "...");
}

// The device would take NaN as it came: clamping keeps it.
TEST(DecoderProcess, SamplesThatAreNoNumberComeOutSilentAndInfiniteOnesAtTheEnds) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ScriptedDecoder scripted(say(
      opened(2, 8000) +
      escaped(wire::Message{wire::Kind::Samples}.add(nan).add(-nan).add(infinity).add(-infinity).add(0.5F).add(-2.0F)) +
      escaped(wire::Message{wire::Kind::Done})));
  DecoderProcess decoders(scripted.program(), DecoderRole::Sounds);
  const std::unique_ptr<SoundStream> sound = decoders.openSound(unread());
  std::vector<float> samples(8, 0.25F);
  EXPECT_EQ(sound->read(samples), 3);
  EXPECT_THAT(samples, testing::ElementsAre(0, 0, 1, -1, 0.5, -1, 0.25, 0.25));
}

// Samples come straight into the block that the game reads into, which is room for what it asked for and no more.
TEST(DecoderProcess, SamplesPastTheBlockOrShortOfAFrameEndTheChild) {
  using wire::Kind;
  using wire::Message;
  for (const auto& [channels, samples] : {std::pair(1, escaped(Message{Kind::Samples}.add(0.1F).add(0.2F).add(0.3F))),
                                          std::pair(2, escaped(Message{Kind::Samples}.add(0.1F)))}) {
    const ScriptedDecoder scripted(say(opened(channels, 8000) + samples));
    DecoderProcess decoders(scripted.program(), DecoderRole::Sounds);
    const std::unique_ptr<SoundStream> sound = decoders.openSound(unread());
    std::vector<float> block(2, 0.5F);
    EXPECT_EQ(failureOf([&] { sound->read(block); }), "its decoder answered nonsense, and was stopped") << channels;
    EXPECT_EQ(decoders.child(), std::nullopt) << channels;
  }
}

// A locked child can start nothing; should one start a process all the same, that is ended with it, in the child's
// group or out of it.
TEST(DecoderProcess, AChildIsEndedWithAllThatItStarted) {
  for (const std::string& starts : {std::string("sleep 60 &\necho $! >\"$0.grandchild\"\n"), kLeavesItsSession}) {
    const ScriptedDecoder scripted(starts + say("\\0\\0\\0\\0\\015"));
    DecoderProcess decoders(scripted.program(), DecoderRole::Sounds);
    EXPECT_EQ(failureOf([&] { decoders.openSound(unread()); }), "its decoder answered nonsense, and was stopped");
    const std::vector<pid_t> grandchild = numbersBeside(scripted, ".grandchild");
    EXPECT_EQ(grandchild.size(), 1) << starts;
    EXPECT_TRUE(allEnd(grandchild)) << starts;
  }
}

/// Writes its number to the file beside the decoder that ends in ".started", and answers each request for the picture
/// with a pixel, as many seconds after it is asked for as the one that ends in ".delay" says.
std::string answersEachPictureLate(std::string_view starts, const std::string& picture) {
  using wire::Kind;
  using wire::Message;
  const std::uint32_t pixel = 0xFFFFFFFF;
  // The request: its kind, its length and the picture's size, 13 bytes, then the picture itself.
  const std::size_t request = 13 + picture.size();
  return fmt::format(
      "echo $$ >>\"$0.started\"\n{}"
      // The request; the go-ahead for the size, of 5 bytes, comes ahead of the next.
      "while [ \"$(head -c {} | wc -c)\" = {} ]; do\n"
      "  sleep \"$(cat \"$0.delay\")\"\n  {}  head -c 5 >/dev/null\n"
      "done\n",
      starts, request, request,
      say(escaped(Message{Kind::PictureSize}.add(1).add(1)) +
          escaped(Message{Kind::Pixels}.add(0).add(0).add(1).add(pixel)) + escaped(Message{Kind::Done})));
}

// A game that ends halts its decoders: a pack of pictures that each take nearly the deadline ends at once, the picture
// under way and those ahead, and no other child starts for it; also when the child has left a process outside its
// group that holds its end of the socket. Once the halt is over, a picture starts a child again.
TEST(DecoderProcess, AHaltEndsAPackOfSlowPicturesAtOnceAndNoChildStartsTillItIsOver) {
  for (const std::string& starts : {std::string(), kLeavesItsSession}) {
    const std::string picture = pngFile(1, 1, 0);
    const ScriptedDecoder scripted(answersEachPictureLate(starts, picture));
    replaceFile(scripted.program() += ".delay", "9");
    {
      DecoderProcess decoders(scripted.program());
      IgnoredRows rows;
      const auto decode = [&] { decoders.decodePicture(HeldBytes(picture), rows); };
      std::vector<std::string> failures;
      std::thread pack([&] {
        for (int picture = 0; picture < 5; ++picture) failures.push_back(failureOf(decode));
      });
      EXPECT_TRUE(within(std::chrono::seconds(2), [&] { return !numbersBeside(scripted, ".started").empty(); }));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      {
        const DecoderProcess::Halt halt(decoders);
        const auto halted = std::chrono::steady_clock::now();
        pack.join();
        EXPECT_LT(std::chrono::steady_clock::now() - halted, std::chrono::seconds(1)) << starts;
        EXPECT_THAT(failures, testing::Each(std::string("decoding has stopped, as the game ends"))) << starts;
        EXPECT_EQ(numbersBeside(scripted, ".started").size(), 1) << starts;
        EXPECT_EQ(decoders.child(), std::nullopt) << starts;
      }
      replaceFile(scripted.program() += ".delay", "0");
      EXPECT_EQ(failureOf(decode), "") << starts;
      EXPECT_EQ(numbersBeside(scripted, ".started").size(), 2) << starts;
    }
    std::vector<pid_t> started = numbersBeside(scripted, ".started");
    std::ranges::copy(numbersBeside(scripted, ".grandchild"), std::back_inserter(started));
    EXPECT_EQ(started.size(), starts.empty() ? 2 : 4);
    EXPECT_TRUE(allEnd(started)) << starts;
  }
}

TEST(DecoderProcess, AChildEndedInTheMiddleOfAPictureFailsItsLoadAndTheNextStartsAnother) {
  const pid_t first = runningChild();
  const std::string large = fixture("hostile/png-32000x2049-1bit-8kb.png");
  std::string failure;
  {
    const LateKill kill(first);
    failure = failureOf([&] { decodePicture(large); });
  }
  EXPECT_EQ(failure, "its decoder was ended by SIGKILL (Killed)");
  EXPECT_EQ(decodePicture(pngFile(2, 1, 0))->width(), 2);
  EXPECT_NE(decoders().child(), first);
}

// The sound being read when the child ends fails; another opens again in the next child and goes on where it was.
TEST(DecoderProcess, AChildEndedInTheMiddleOfASongFailsThatReadAndTheOtherSoundsGoOn) {
  const auto song = std::make_shared<const HeldBytes>(fixture("hostile/bomb-ogg-1h-silence.ogg"));
  const auto tone = std::make_shared<const HeldBytes>(encodedSound(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 20000));
  SoundFile playing(song);
  SoundFile other(tone);
  std::vector<float> samples(4096);
  EXPECT_GT(playing.read(samples), 0);
  EXPECT_EQ(other.read(samples), 4096);
  kill(decoders(DecoderRole::Sounds).child().value(), SIGKILL);
  EXPECT_EQ(failureOf([&] { playing.read(samples); }), "its decoder was ended by SIGKILL (Killed)");

  EXPECT_EQ(other.read(samples), 4096);
  SoundDecoder here(*tone);
  std::vector<float> expected(8192);
  ASSERT_EQ(here.read(expected), 8192);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin() + 4096));
  EXPECT_GT(playing.read(samples), 0);
}

}  // namespace
}  // namespace varnel
