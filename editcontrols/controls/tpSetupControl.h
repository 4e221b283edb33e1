#pragma once
// The enumerations of the edit controls' decorator (clSetupControl.h), in ordinal order.

// The kind of control decorated: plain, drop list, click box, text edit, check box, track bar.
enum TSetupControlStyle { scBasico, scDropList, scClickBox, scTextBox, scCheckBox, scEscala };

// How an error is shown: not at all, by the error colours of border and background, or by a
// small mark in the top right corner of the content.
enum TSetupControlError { scNone, scBackground, scMarca };

// The check box's look: a square box with a tick, or a sliding switch.
enum TCheckBoxStyle { cbsClassico, cbsRolagem };

// Hints never shown, always shown (also while locked), or shown unless the owner's test refuses.
enum THintStyle { hstNone, hstAlways, hstOnlyOverMark };

// Where a line of text sits vertically in its rectangle.
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
