#include "u_wav.h"

void WAV_SetOutput(SoundOutput*) {}
void WAV_SetBusyCursor(BusyCursor*) {}
void WAV_Play(const std::string&) {}
