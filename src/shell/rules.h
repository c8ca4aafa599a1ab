#pragma once

// The rules as this program plays them, for "Spielregeln". UTF-8.
extern const char* const rulesText;
