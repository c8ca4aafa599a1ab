#pragma once

// Ends this process soon after its parent has gone. An engine's controller
// that dies leaves its input open as long as the engine thinks and does not
// read, and an engine thinking for minutes would run on for nobody; a
// controller that merely closes the input still gets its answers. No-op when
// the parent is already the system's first process.
void endWhenOrphaned();
