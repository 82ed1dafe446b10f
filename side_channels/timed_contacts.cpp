// The timed contact, the personal reminder and the shift-change buttons.
#include "side_channels/renraku_9i.h"

// PLACEHOLDER (foundation): the timed contacts helper writes these.
void TFrenraku_9i::CheckBox2Click(forms::Component*) {}
void TFrenraku_9i::Edit2Change(forms::Component*) {}
void TFrenraku_9i::UpDown1Click(forms::Component*) {}
void TFrenraku_9i::Timer2Timer(forms::Component*) {}
void TFrenraku_9i::Button5Click(forms::Component*) {}
void TFrenraku_9i::CheckBox8Click(forms::Component*) {}
void TFrenraku_9i::Edit5Change(forms::Component*) {}
void TFrenraku_9i::UpDown2Click(forms::Component*) {}
void TFrenraku_9i::Timer3Timer(forms::Component*) {}
void TFrenraku_9i::Button6Click(forms::Component*) {}
void TFrenraku_9i::Button7Click(forms::Component*) {}
void TFrenraku_9i::Button8Click(forms::Component*) {}
void TFrenraku_9i::Button9Click(forms::Component*) {}
void TFrenraku_9i::Button10Click(forms::Component*) {}
void TFrenraku_9i::Button13Click(forms::Component*) {}
void TFrenraku_9i::Button14Click(forms::Component*) {}
void TFrenraku_9i::Button15Click(forms::Component*) {}
void TFrenraku_9i::Button16Click(forms::Component*) {}
void TFrenraku_9i::Button17Click(forms::Component*) {}
void TFrenraku_9i::Button18Click(forms::Component*) {}
void TFrenraku_9i::Button19Click(forms::Component*) {}
void TFrenraku_9i::Button20Click(forms::Component*) {}
void TFrenraku_9i::FormCanResize(forms::Component*) {}
