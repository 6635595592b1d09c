#include <sndfile.h>

#include "fuzz/target.h"
#include "platform/host/virtual_host.h"
#include "platform/io/data_error.h"
#include "platform/io/resource_pack.h"
#include "support/sample_files.h"
#include "support/sound_files.h"

namespace varnel {
namespace {

using namespace std::string_literals;

const std::string kOnePixelGif =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF!\xF9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;

/// An empty image, and a huge one after it.
const std::string kGifWithAnEmptyImage =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\4\1\0\0\0\2\2D\1\0,\0\0\0\0\x75\x40\4\x48\0\2\2D\1\0;"s;

/// Codes of one bit, and a JPEG after them.
const std::string kGifWithShortCodes =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x40\0\1\0\0\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1<font size='"s +
    std::string(21, '\1') + "\xFF\xC0\0\x0B\x08\0\x08\0\x08\1\1\x11\0\xFF\xC4\0\x14\0\1\0\0\0\0\0\0\0\0\0;"s;

/// A code that the table does not hold yet.
const std::string kGifWithAnUnknownCode =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x08\0\x08\0\0\2\2\xC4\x0B\0;"s;

/// The end code where a colour must come.
const std::string kGifWithAnEarlyEnd = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x08\0\x08\0\0\2\1\x2C\0;"s;

/// A second clear code where a colour must come.
const std::string kGifWithTwoClears = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x08\0\x08\0\0\2\2\x0C\x09\0;"s;

/// One grey block: a quantisation table, the frame, two code tables of one code each, and the scan.
const std::string kOneBlockJpeg = "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\1') +
                                  "\xFF\xC0\0\x0B\x08\0\x08\0\x08\1\1\x11\0\xFF\xC4\0\x14\0\1"s +
                                  std::string(16, '\0') + "\xFF\xC4\0\x14\x10\1"s + std::string(16, '\0') +
                                  "\xFF\xDA\0\x08\1\1\0\0\x3F\0\x3F\xFF\xD9"s;

template <class Attempt>
void mayBeRefused(Attempt attempt) {
  try {
    attempt();
  } catch (const DataError&) {
    return;
  }
}

void useExport(const ResourcePackRoot::Export& entry) {
  mayBeRefused([&] { entry.newPicture(); });
  mayBeRefused([&] { VirtualHost::decodeThrough(entry.newSound(), 0); });
}

}  // namespace

std::vector<std::string> seeds() {
  const std::string png = pngFile(3, 2, 0x80336699);
  return {makeResourcePack({{"a.png", png}, {"b", kOnePixelGif}, {"c.wav", wavFile()}}),
          makeResourcePack({}),
          png,
          kOnePixelGif,
          kOneBlockJpeg,
          kGifWithAnEmptyImage,
          kGifWithShortCodes,
          kGifWithAnUnknownCode,
          kGifWithAnEarlyEnd,
          kGifWithTwoClears,
          fixture("gif/netpbm-ppmtogif-interlaced.gif"),
          fixture("gif/magick-transparent.gif"),
          fixture("hostile/gif-overflow.gif"),
          fixture("hostile/gif-2gb.gif"),
          fixture("hostile/gif-4gb.gif"),
          fixture("hostile/jpeg-32000x2097-cmyk-176bytes.jpg"),
          fixture("hostile/png-32000x2049-1bit-8kb.png"),
          fixture("pictures/rgba8-interlaced.png"),
          fixture("pictures/palette-trns.png"),
          fixture("pictures/gray4-trns.png"),
          fixture("pictures/jpeg-progressive.jpg"),
          fixture("pictures/jpeg-cmyk.jpg"),
          fixture("hostile/valid-ogg-5.1-channels.ogg"),
          fixture("hostile/zipbomb-bzip2-512mib-512bytes.zip"),
          encodedSound(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 8000, 800),
          encodedSound(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 8000, 800)};
}

// An entry is guarded by a checksum, so the input is also tried as the content of one.
void tryInput(std::string_view input) {
  useExport(ResourcePackRoot::Export("entry", std::string(input), {}));
  mayBeRefused([&] {
    const ResourcePackRoot pack(input);
    for (const char* name : {"a", "b", "c.wav", ""}) mayBeRefused([&] { useExport(pack.getClassByName(name)); });
  });
}

}  // namespace varnel
