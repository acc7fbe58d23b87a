/* A client library file of another version, for the version check. */
#ifdef FAKE_CLIENT_VERSION
const char *zepik_oci_file_version(void) { return FAKE_CLIENT_VERSION; }
#else
int zepik_fake_client_without_version;
#endif
