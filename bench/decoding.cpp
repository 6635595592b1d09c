#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <zip.h>

#include "platform/decoding/picture_decoder.h"
#include "platform/decoding/sound_decoder.h"
#include "platform/io/decoder_process.h"
#include "platform/io/files.h"
#include "ratio.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

/// What the bundled game decodes, its packs' pictures and its sounds, and pictures of every other kind that a game may
/// hold, as a game holds them.
struct Files {
  Files() {
    for (const char* folder : {"pictures", "gif"}) {
      for (const auto& entry : fs::directory_iterator(fs::path(VARNEL_FIXTURES) / folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".pixels.png") && !name.ends_with(".md")) pictures.push_back(readFile(entry.path()));
      }
    }
    const fs::path game = fs::path(VARNEL_PROGRAMS).parent_path() / "campaign";
    for (const char* pack : {"img", "item", "stage"}) add(pictures, game / "images" / fmt::format("{}.zip", pack));
    add(sounds, game / "images" / "sound.zip");
    for (const auto& entry : fs::directory_iterator(game / "music")) sounds.push_back(readFile(entry.path()));
  }

  /// Each entry of the pack.
  static void add(std::vector<std::string>& files, const fs::path& pack) {
    zip_t* archive = zip_open(pack.c_str(), ZIP_RDONLY, nullptr);
    for (zip_int64_t index = 0; archive && index < zip_get_num_entries(archive, 0); ++index) {
      zip_stat_t entry;
      zip_stat_index(archive, index, 0, &entry);
      std::string bytes(entry.size, '\0');
      zip_file_t* file = zip_fopen_index(archive, index, 0);
      zip_fread(file, bytes.data(), bytes.size());
      zip_fclose(file);
      files.push_back(std::move(bytes));
    }
    if (archive) zip_discard(archive);
  }

  std::vector<std::string> pictures;
  std::vector<std::string> sounds;
};

const Files& files() {
  static const Files files;
  return files;
}

/// Takes the rows as a bitmap would, so that both ways pay the same for them.
class Rows final : public RowSink {
 public:
  void begin(int width, int height) override { pixels_.assign(std::size_t{4} * width * height, '\0'); }
  void putPixels(int y, int firstX, int stepX, std::span<const char> pixels) override {
    benchmark::DoNotOptimize(pixels_.data() + y + firstX + stepX);
    benchmark::DoNotOptimize(pixels.data());
  }

 private:
  std::string pixels_;
};

template <class Picture, class Sound>
void decodeAll(benchmark::State& state, Picture picture, Sound sound) {
  std::vector<float> samples(std::size_t{1} << 16);
  const auto pass = [&] {
    for (const std::string& file : files().pictures) {
      Rows rows;
      picture(MemoryBytes(file), rows);
    }
    for (const std::string& file : files().sounds) {
      sound(std::make_shared<const MemoryBytes>(file), samples);
    }
  };
  // Neither the reading of the files nor the start of the child is measured: a game pays each once.
  pass();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The child's work is not this process's, so the time is the time that passes.
  state.counters["seconds"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}

void decodeInTheChild(benchmark::State& state) {
  DecoderProcess child(fs::path(VARNEL_PROGRAMS) / "varnel-decoder");
  decodeAll(
      state, [&](const ByteSource& file, RowSink& rows) { child.decodePicture(file, rows); },
      [&](std::shared_ptr<const ByteSource> file, std::vector<float>& samples) {
        const std::unique_ptr<SoundStream> sound = child.openSound(std::move(file));
        while (sound->read(samples) > 0) {
        }
      });
}
BENCHMARK(decodeInTheChild)->Repetitions(3)->Unit(benchmark::kMillisecond);

void decodeHere(benchmark::State& state) {
  decodeAll(
      state, [](const ByteSource& file, RowSink& rows) { decodePictureRows(file, rows); },
      [](std::shared_ptr<const ByteSource> file, std::vector<float>& samples) {
        SoundDecoder sound(*file);
        while (sound.read(samples) > 0) {
        }
      });
}
BENCHMARK(decodeHere)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Of three runs of each, the least, as a busy machine only ever adds: one run of each was as likely to meet another's
// build as not.
const Ratios kRatios{
    {"Time to decode pictures and the game's sounds in the decoder process, to that here", "decodeInTheChild/repeats:3",
     "decodeHere/repeats:3", 1.5, "seconds"},
};

}  // namespace
}  // namespace varnel
