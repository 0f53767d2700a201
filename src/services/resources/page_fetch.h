// Pages fetched with web requests over several frames: the whole local page folder at
// Tessel's start-up (file:// URLs), and the pages on the resource server for the host
// mini-game platform.
#pragma once

#include <string>

#include "platform/scene/routine.h"
#include "services/resources/page_cache.h"

// Fetches `url` and opens it as the page `page`; a failed request or a file that is no
// page leaves `into` without a bundle and with the reason (logged). Await it.
rb::Routine FetchPage(std::string url, std::string page, PageSlot& into);

// The file:// URL of a local path, made absolute, with every byte outside letters,
// digits and "-._~/" percent-encoded.
std::string LocalFileUrl(const std::string& path);
