/* Preloaded into the sanitizer runs only: dlclose does nothing, so the libraries SDL and OpenAL
   open at run time (the EGL and Mesa drivers, the sound backends) stay mapped until exit and the
   leak checker can name them in its reports (and the suppressions can match them). */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
