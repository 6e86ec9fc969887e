REM Drawing shows within a frame although the program then computes
REM without drawing or waiting; after END the picture stays until a key.
SCREEN 12
LINE (10, 10)-(100, 60), 12, BF
T = TIMER
WHILE TIMER < T + 2
WEND
END
