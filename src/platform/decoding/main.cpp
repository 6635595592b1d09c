// varnel-decoder: the process in which the game decodes its pictures and sounds, so that a file made against a
// decoder costs only that file. The game starts it with a socket for its standard input.
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "platform/decoding/decoder_service.h"
#include "platform/decoding/process_lock.h"

int main() {
  try {
    varnel::lockDecoderProcess();
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "error: the decoder cannot lock itself: %s\n", error.what());
    return 1;
  }
  return varnel::serveDecoding(STDIN_FILENO);
}
