#pragma once

namespace varnel {

/// What the decoder process does: answers the game's requests on the socket, asking it for the bytes that each
/// decoder wants, until the game goes. Gives the process's exit status.
int serveDecoding(int socket);

}  // namespace varnel
