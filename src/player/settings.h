#pragma once

// Program-wide switches of the move choice, set by the Level menu and kept
// in the settings file. Per thread, so that match games can run side by side.
extern thread_local int difLevel;      // 0 "Sehr einfach" .. 3 "Schwer"
extern thread_local int playAgressive; // non-zero after "Agressiv"
