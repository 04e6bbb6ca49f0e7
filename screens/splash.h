// The branding splash pages.
#pragma once

void instintro(int page);
void showintro();
