// Where the tests find what they test; each can be set from outside.
import { fileURLToPath } from "node:url";

const repository = fileURLToPath(new URL("../../../", import.meta.url));

export const sitePath = process.env.UNTERSETZUNG_SITE ?? `${repository}build-web/site`;
export const headlessRunner = process.env.UNTERSETZUNG_HEADLESS ?? `${repository}build/untersetzung-headless`;
