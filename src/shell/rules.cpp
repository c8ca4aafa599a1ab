/*
 * Holds the rules as a single German text passed through translatable(), built from adjacent
 * literals that the language joins, so line breaks exist only where \n is written.
 */
#include "shell/rules.h"

#include "language/translation.h"

// A const pointer at namespace scope would be private to its source file; the extern declaration
// in the included header gives it external linkage.
const char* const rulesText = translatable(
    "Kavanto spielt Go mit einer Regel mehr: Wer zuerst schlägt, gewinnt.\n\n"
    "• Schwarz und Weiß setzen abwechselnd einen Stein auf einen freien Schnittpunkt.\n"
    "• Der erste Zug, der gegnerische Steine schlägt, gewinnt die Partie.\n"
    "• Ein Zug, der nur eigene Steine vom Brett nimmt (zwei oder mehr), verliert.\n"
    "• Ein einzelner Stein ohne Freiheit ist nicht erlaubt: er brächte die Stellung davor zurück.\n"
    "• Keine Stellung darf sich wiederholen.\n"
    "• Zweimal hintereinander Passen beendet die Partie unentschieden.\n"
    "• Aufgabe: der Gegner gewinnt.\n\n"
    "Startpositionen:\n"
    "1: der Kreuzschnitt in der Mitte eines 10 × 10-Bretts, Schwarz beginnt.\n"
    "2: 9 × 9 mit drei schwarzen und einem weißen Stein, Weiß beginnt.\n"
    "3: 9 × 9 mit drei schwarzen und einem weißen Stein, Schwarz beginnt.");
