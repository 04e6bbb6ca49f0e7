// The shop.
#pragma once

void instshop();
void showshop();
