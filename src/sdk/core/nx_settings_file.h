// The SDK's settings that ship with the content (the cipher's password, IV and salt):
// the resource "NxConfig/settings", a flat JSON object of texts. A setting given on the
// command line wins over the file. Values are never logged.
#pragma once

// Reads the file into the settings; problems with the file are logged as errors.
void NxLoadSettingsFile();
