// varnel-decoder: the process in which the game decodes its pictures and sounds, so that a file made against a
// decoder costs only that file. The game starts it with a socket for its standard input.
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/decoding/decoder_service.h"
#include "platform/decoding/process_lock.h"
#include "platform/decoding/wire.h"

int main() {
  try {
    varnel::lockDecoderProcess();
  } catch (const std::system_error& error) {
    // The game reads this as the answer to its first request; a decoder that is not locked decodes nothing.
    varnel::wire::Channel game(STDIN_FILENO);
    game.send(varnel::wire::Message{varnel::wire::Kind::Failed}.addBytes(
        std::string("its decoder cannot lock itself: ") + error.what()));
    try {
      game.flush();
    } catch (const varnel::wire::WireError&) {
    }
    return 1;
  }
  return varnel::serveDecoding(STDIN_FILENO);
}
