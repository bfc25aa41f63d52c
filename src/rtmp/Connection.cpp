#include "rtmp/Connection.h"

#include "moc_Connection.cpp"
