#pragma once

// Spans read from text in the user's language: the core's one reader, handed the unit words
// of the loaded catalogue (those the program shows and those people type), with case and
// width folded ("４分", "1 STD."). Every place that reads a span reads it here.

#include <QString>

#include "core/spantext.h"

// The loaded language's unit words, taken from its own translations of the span texts.
SpanWords spanWords();

// text as a span, or why it does not read: where a span is kept (a preset).
SpanText readSpan(const QString& text);

// text as a span or a time of day to end at ("at 14:30" in the words of the language too),
// or why it does not read: where the timer is started.
SpanText readStartTime(const QString& text);

// A time of day to end at as the language writes it: "at 14:30", "um 14:30".
QString timeOfDayExample();

// Why a span did not read, in the user's language, quoting the piece at fault.
QString spanProblem(const SpanText& read);

// text as an error quotes it: at most length characters of it, then an ellipsis where it
// was cut (never within a character).
QString clippedText(const QString& text, int length);
