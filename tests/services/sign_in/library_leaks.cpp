// The password exchange of the server's sign-in login leaves OpenSSL state behind in the worker
// threads that ran it, which live until the program ends; the leak check of the sanitizer build
// would report those blocks of the library as ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcrypto.so\n"; }
