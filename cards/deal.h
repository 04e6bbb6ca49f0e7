// The deal of a loaded layout: suits, random cards, column bases and counts, the order in
// which the cards fly in, and the stock size.
#pragma once

void preparecards();
// The free face code nearest to a rank: its own suits first, then ranks further away;
// 0 when every face is held.
int freefacenear(int rank);
