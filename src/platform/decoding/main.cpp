// varnel-decoder: the process in which the game decodes its pictures and sounds, so that a file made against a
// decoder costs only that file. The game starts it with a socket for its standard input, and the kind of file it
// decodes, "pictures" or "sounds", as its one argument.
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "platform/decoding/decoder_service.h"
#include "platform/decoding/process_lock.h"
#include "platform/decoding/wire.h"

int main(int argc, char** argv) {
  using varnel::DecoderRole;
  const bool sounds = argc > 1 && std::string_view(argv[1]) == varnel::argumentOf(DecoderRole::Sounds);
  try {
    varnel::lockDecoderProcess(sounds ? DecoderRole::Sounds : DecoderRole::Pictures);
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
