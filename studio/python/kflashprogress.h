#pragma once

// The object the flashing script creates to report progress; it carries no data, its
// one static method "callback" reaches the studio through KFlashProgressWrapper.
class KFlashProgress
{
};
