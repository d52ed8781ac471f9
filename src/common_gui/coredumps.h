#pragma once
// The manager holds the catalogue and server passwords for the whole session: a core file of it
// would hold them too.

namespace ksm {

// Sets the process's core file limit, soft and hard, to 0, so that no crash writes a core and
// nothing later in the process can raise the limit again. Leaves the process traceable and its
// /proc entries readable, unlike making it non-dumpable. False, with a warning, when refused.
bool turnOffCoreDumps();

} // namespace ksm
