#pragma once

// Elo on the logistic scale: a player `elo` points stronger than its
// opponent scores 1 / (1 + 10^(-elo/400)).
double scoreOfElo(double elo);
// The rating difference that gives `score`; scores of 0 and 1, which no
// finite difference gives, are taken a millionth inside.
double eloOfScore(double score);
