#include "shell/main_module.h"

#include "main_window/frm_main.h"

namespace tintory {

void Main() {
    auto* main = new FrmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
}

} // namespace tintory
