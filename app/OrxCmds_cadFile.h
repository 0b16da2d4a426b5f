#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

class GFile;

// The file commands: opening drawings with their references, saving with a
// thumbnail, the reference list, creating, loading, activating, closing,
// listing and reordering open files, and the placement of the active file.
// All are registered with category "cad" and the late-refresh flag on.
//
// Start-up registers them interleaved with the launchers, one row at a
// time, through the register* functions below in this order:
//   registerOpenCommands, registerSaveLoadCommands, (cmd_cad_active_file_move),
//   registerListActivateCommands, (draw launchers), registerPrintTestCommands,
//   (more launchers), registerCloseCommand, (more launchers),
//   registerSaveReferenceCommand, registerPlacementCommands.
// registerCommands() registers all of them in that order at once.
class Cmds_cadFile
{
public:
    // cmd_cad_file_open, cmd_cad_fileref_open
    static void registerOpenCommands();
    // cmd_cad_save, cmd_cad_file_load
    static void registerSaveLoadCommands();
    // cmd_cad_list_files, cmd_cad_file_activate
    static void registerListActivateCommands();
    // cad_print_test, cad_smallprint_test
    static void registerPrintTestCommands();
    // cmd_cad_file_close
    static void registerCloseCommand();
    // cad_save_reference
    static void registerSaveReferenceCommand();
    // cad_create_file, cad_file_shift, cad_set_afile_scale,
    // cmd_cad_set_afile_x, cmd_cad_set_afile_y, cad_set_afile_transf_angle,
    // cad_set_afile_transf_flipx, cad_set_afile_transf_flipy
    static void registerPlacementCommands();
    // Every one of the above, in that order. Returns 1.
    static int registerCommands();

    // <path> [show [refless]]: opens a drawing (with its reference list,
    // unless "refless" follows), a picture or an image description; with
    // "show" also loads, activates and shows it.
    static int cmd_cad_file_open(void *context, KcArgCol &args);
    // <path>: a drawing with its references in a new view of its own.
    static int cmd_cad_fileref_open(void *context, KcArgCol &args);
    // Writes the reference list of the active file.
    static int cad_save_reference(void *context, KcArgCol &args);
    // Saves the active file and writes its thumbnail.
    static int cmd_cad_save(void *context, KcArgCol &args);
    // <folder>: asks for a name and creates and opens a new drawing there.
    static int cad_create_file(void *context, KcArgCol &args);
    // <"load" or other> <path>
    static int cmd_cad_file_load(void *context, KcArgCol &args);
    // <path>
    static int cmd_cad_file_activate(void *context, KcArgCol &args);
    // <path>
    static int cmd_cad_file_close(void *context, KcArgCol &args);
    // <index> <"up" or other>
    static int cad_file_shift(void *context, KcArgCol &args);
    // "result": HTML list of the open files and their objects.
    static int cmd_cad_list_files(void *context, KcArgCol &args);
    // <number> each.
    static int cmd_cad_set_afile_x(void *context, KcArgCol &args);
    static int cmd_cad_set_afile_y(void *context, KcArgCol &args);
    static int cad_set_afile_scale(void *context, KcArgCol &args);
    static int cad_set_afile_transf_angle(void *context, KcArgCol &args);
    static int cad_set_afile_transf_flipx(void *context, KcArgCol &args);
    static int cad_set_afile_transf_flipy(void *context, KcArgCol &args);
    // Developer test images, written to printTestPath().
    static int cad_print_test(void *context, KcArgCol &args);
    static int cad_smallprint_test(void *context, KcArgCol &args);

    // The thumbnail of a drawing: <its folder>/thumbnails/<its name>, the
    // ".zrd" ending replaced by ".png" (other names get ".png" appended).
    static QString thumbnailPath(const QString &drawingPath);
    // Renders the active file's 300 by 300 thumbnail to thumbnailPath of its
    // path. True when it was written, or when there is nothing to frame (no
    // paper frame and no drawing display); false with the reason otherwise.
    static bool writeThumbnail(QString *error = nullptr);
    // Where the developer print tests write their image.
    static QString printTestPath();
};

} // namespace Orx
