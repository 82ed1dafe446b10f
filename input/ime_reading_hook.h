#pragma once
// The reading capture's hook on the input method: the main input box's
// composition events keep ImeReading, the reading carets and ImeComposing
// while reading capture is on.
class Ttalk2e;

void BindImeReadingHook(Ttalk2e& form);
