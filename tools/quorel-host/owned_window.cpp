/*
 * Creates the host window a command owns, announces its id, and runs the Qt event loop with an
 * optional deadline. The returned window keeps the id owned for as long as the caller holds it, so
 * it must outlive runEventLoop.
 */
#include "tools/quorel-host/owned_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace nerq::quorelhost {

std::unique_ptr<dde::HostWindow> ownWindow(const Options& options, dde::MessageHandler handler) {
    auto window = std::make_unique<dde::HostWindow>(std::move(handler), options.window);
    const std::string id = std::to_string(window->id().value);
    std::cerr << "quorel-host: Fensterkennung " << id << std::endl;
    if (!options.idFile.empty()) {
        // Written under another name and renamed, so a reader never sees half an id.
        const std::string partial = options.idFile + ".part";
        std::ofstream(partial) << id << '\n';
        std::rename(partial.c_str(), options.idFile.c_str());
    }
    return window;
}

int runEventLoop(const Options& options, int codeOnTimeout) {
    if (options.timeout)
        QTimer::singleShot(*options.timeout, [codeOnTimeout] { QCoreApplication::exit(codeOnTimeout); });
    return QCoreApplication::exec();
}

}  // namespace nerq::quorelhost
