// The data-access tests' store fixture, compiled into this program as well.
#include "cloud/cloud_fixture.cpp"
