#pragma once

struct TEditStep;

// Takes a step of the edit history back (`back`) or does it again, on the
// page it was made on: the view goes to that page first. False when a page
// could not be written or read (the album then stays as far as it got).
bool ApplyStep(const TEditStep& step, bool back);
