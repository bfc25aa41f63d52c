#include "rtmp/Stream.h"

#include "moc_Stream.cpp"
