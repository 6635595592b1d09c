#pragma once

#include <sys/types.h>

namespace varnel {

/// Kills the process and every process descended from it, also those that have left its group or its session, which a
/// signal to its group would miss. Each is stopped as it is found, so that none starts another, or leaves the tree as
/// an orphan does when its parent ends, while the rest are looked for; then all are killed. The process must be a child
/// of ours that has not been reaped, so that its number is its own. A descendant whose parent has already ended is out
/// of reach: it has gone to init, and nothing ties it to the process any more.
void killProcessTree(pid_t root);

}  // namespace varnel
