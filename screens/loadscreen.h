// The load screen.
#pragma once

void instload();
void showload();
