#pragma once

#include "IoTestSupport.h"

namespace iotest {

// The 121-byte body of a small layout: board 1 holds a.bmp, 8 x 2 pixels, each row four black
// then four white pixels, at 2.5 / 0.5 cm; board 2 is empty; Foot1 "F", Foot2 empty, Title "T".
extern const Bytes kWorkedBody;
io::Layout WorkedLayout();

}  // namespace iotest
