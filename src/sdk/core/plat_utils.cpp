/*
 * Answers from rb::App; isDebug asks about the editor, independently of the runtime target.
 */
#include "sdk/core/plat_utils.h"

#include "platform/app/app.h"

bool PlatUtils::isWechat() { return rb::App::target() == rb::RuntimeTarget::WeChat; }
bool PlatUtils::isAndroid() { return rb::App::target() == rb::RuntimeTarget::Android; }
bool PlatUtils::isDebug() { return rb::App::isEditor(); }
