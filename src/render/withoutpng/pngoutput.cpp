// The PNG writer of a build without libpng (VETRA_PNG=OFF): every picture is refused, and says why.
#include "render/pngoutput.h"

namespace vetra::render {

FileResult WritePng(const LoadedPicture& loaded, const RenderView&, const std::string& out) {
    FileResult result;
    result.file = loaded.result.file;
    result.Problem(NoticeKind::Refusal, out, "cannot be written: this build of VETRA has no PNG support");
    result.Fail(FileStatus::Refused, "write the picture of");
    return result;
}

}  // namespace vetra::render
