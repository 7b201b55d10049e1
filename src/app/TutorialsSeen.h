#pragma once
// Marks every tutorial as shown (the first stage's and each square's and obstacle's), for plays
// that are about a stage rather than about learning the game: a shared stage, and a designer's
// play-test in the stage editor. Both play on settings of their own, thrown away afterwards.

void markTutorialsSeen();
