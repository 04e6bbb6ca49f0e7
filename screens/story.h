// The story engine.
#pragma once

void inststory(int chapter);
void showstory();
